<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Formatter</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>bps</source>
        <translation>bps</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <source>Gbps</source>
        <translation>Gbps</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>설정 저장소를 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>HostMain</name>
    <message>
        <source>Launch the application hidden.</source>
        <translation>응용 프로그램을 숨긴 상태로 시작합니다.</translation>
    </message>
    <message>
        <source>Export parameters to file.</source>
        <translation>매개 변수를 파일로 내보냅니다.</translation>
    </message>
    <message>
        <source>Import parameters from file.</source>
        <translation>파일에서 매개 변수를 가져옵니다.</translation>
    </message>
    <message>
        <source>Do not display any messages during import and export.</source>
        <translation>가져오기와 내보내기 중에 메시지를 표시하지 않습니다.</translation>
    </message>
    <message>
        <source>Calling the settings dialog.</source>
        <translation>설정 대화 상자를 엽니다.</translation>
    </message>
    <message>
        <source>Calling the security log dialog.</source>
        <translation>보안 로그를 엽니다.</translation>
    </message>
    <message>
        <source>Installing an update with administrator rights.</source>
        <translation>관리자 권한으로 업데이트를 설치합니다.</translation>
    </message>
    <message>
        <source>Update channel.</source>
        <translation>업데이트 채널.</translation>
    </message>
    <message>
        <source>Interface language.</source>
        <translation>인터페이스 언어.</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>SessionType</name>
    <message>
        <source>Desktop</source>
        <translation>데스크톱</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>시스템 정보</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
</context>
<context>
    <name>SettingsUtil</name>
    <message>
        <source>Source settings file does not exist.</source>
        <translation>원본 설정 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Unable to open the source file.</source>
        <translation>원본 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to read the source file: the file is damaged or has an unknown format.</source>
        <translation>원본 파일을 읽을 수 없습니다: 파일이 손상되었거나 알 수 없는 형식입니다.</translation>
    </message>
    <message>
        <source>Unable to write the secure database.</source>
        <translation>보안 데이터베이스에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write the system settings.</source>
        <translation>시스템 설정을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The configuration was successfully imported.</source>
        <translation>구성을 가져왔습니다.</translation>
    </message>
    <message>
        <source>These entries were not valid and were left unchanged: %1</source>
        <translation>다음 항목은 잘못되어 변경되지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Unable to read the secure database.</source>
        <translation>보안 데이터베이스를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to open the target file.</source>
        <translation>대상 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write the target file.</source>
        <translation>대상 파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The configuration was successfully exported.</source>
        <translation>구성을 내보냈습니다.</translation>
    </message>
    <message>
        <source>The file holds the host&apos;s secrets: the users&apos; password verifiers, the seed key and the settings password&apos;s hash. Keep it where only you can read it.</source>
        <translation>이 파일에는 호스트의 비밀 정보(사용자 암호 검증자, 시드 키, 설정 암호의 해시)가 들어 있습니다. 본인만 읽을 수 있는 곳에 보관하십시오.</translation>
    </message>
    <message>
        <source>The existing settings will be overwritten. Continue?</source>
        <translation>기존 설정을 덮어씁니다. 계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>모두 아니요</translation>
    </message>
</context>
<context>
    <name>SysInfoDmi</name>
    <message>
        <source>Table</source>
        <translation>테이블</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetDmi</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Nominal Value</source>
        <translation>공칭 값</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>허용 오차</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>분해능</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>정확도</translation>
    </message>
    <message>
        <source>Starting Address</source>
        <translation>시작 주소</translation>
    </message>
    <message>
        <source>Ending Address</source>
        <translation>끝 주소</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>제조업체</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>출시 날짜</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>ROM Size</source>
        <translation>ROM 크기</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>리비전</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>펌웨어 리비전</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>특성</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>메인보드</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>보드 %1</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>제조업체</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Asset Tag</source>
        <translation>자산 태그</translation>
    </message>
    <message>
        <source>Location in Chassis</source>
        <translation>섀시 내 위치</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Hosting Board</source>
        <translation>호스트 보드</translation>
    </message>
    <message>
        <source>Requires Daughter Board</source>
        <translation>도터보드 필요</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>분리 가능</translation>
    </message>
    <message>
        <source>Replaceable</source>
        <translation>교체 가능</translation>
    </message>
    <message>
        <source>Hot Swappable</source>
        <translation>핫 스왑 가능</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>섀시</translation>
    </message>
    <message>
        <source>Chassis %1</source>
        <translation>섀시 %1</translation>
    </message>
    <message>
        <source>Lock Present</source>
        <translation>잠금 장치 있음</translation>
    </message>
    <message>
        <source>SKU Number</source>
        <translation>SKU 번호</translation>
    </message>
    <message>
        <source>Boot-up State</source>
        <translation>부팅 시 상태</translation>
    </message>
    <message>
        <source>Power Supply State</source>
        <translation>전원 공급 장치 상태</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>열 상태</translation>
    </message>
    <message>
        <source>Security Status</source>
        <translation>보안 상태</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>%1 U</source>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Power Cords</source>
        <translation>전원 코드</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>프로세서</translation>
    </message>
    <message>
        <source>Processor %1</source>
        <translation>프로세서 %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>제품군</translation>
    </message>
    <message>
        <source>Socket Designation</source>
        <translation>소켓 이름</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>소켓</translation>
    </message>
    <message>
        <source>Socket Type</source>
        <translation>소켓 유형</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>전압</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>External Clock</source>
        <translation>외부 클럭</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>최대 속도</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>현재 속도</translation>
    </message>
    <message>
        <source>Core Count</source>
        <translation>코어 수</translation>
    </message>
    <message>
        <source>Cores Enabled</source>
        <translation>활성 코어</translation>
    </message>
    <message>
        <source>Thread Count</source>
        <translation>스레드 수</translation>
    </message>
    <message>
        <source>Threads Enabled</source>
        <translation>활성 스레드</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>부품 번호</translation>
    </message>
    <message>
        <source>64-bit Capable</source>
        <translation>64비트 지원</translation>
    </message>
    <message>
        <source>Multi-Core</source>
        <translation>멀티코어</translation>
    </message>
    <message>
        <source>Hardware Thread</source>
        <translation>하드웨어 스레드</translation>
    </message>
    <message>
        <source>Execute Protection</source>
        <translation>실행 방지</translation>
    </message>
    <message>
        <source>Enhanced Virtualization</source>
        <translation>향상된 가상화</translation>
    </message>
    <message>
        <source>Power/Performance Control</source>
        <translation>전원/성능 제어</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>캐시</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 캐시</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>수준</translation>
    </message>
    <message>
        <source>Installed Size</source>
        <translation>설치된 크기</translation>
    </message>
    <message>
        <source>Maximum Size</source>
        <translation>최대 크기</translation>
    </message>
    <message>
        <source>Operational Mode</source>
        <translation>작동 모드</translation>
    </message>
    <message>
        <source>SRAM Type</source>
        <translation>SRAM 유형</translation>
    </message>
    <message>
        <source>Supported SRAM Types</source>
        <translation>지원되는 SRAM 유형</translation>
    </message>
    <message>
        <source>Error Correction Type</source>
        <translation>오류 정정 유형</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>연관성</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation>%1 ns</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Socketed</source>
        <translation>소켓형</translation>
    </message>
    <message>
        <source>Port Connectors</source>
        <translation>포트 커넥터</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>포트 %1</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>포트 유형</translation>
    </message>
    <message>
        <source>Internal Designator</source>
        <translation>내부 지정자</translation>
    </message>
    <message>
        <source>Internal Connector Type</source>
        <translation>내부 커넥터 유형</translation>
    </message>
    <message>
        <source>External Designator</source>
        <translation>외부 지정자</translation>
    </message>
    <message>
        <source>External Connector Type</source>
        <translation>외부 커넥터 유형</translation>
    </message>
    <message>
        <source>System Slots</source>
        <translation>시스템 슬롯</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>슬롯 %1</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>지정자</translation>
    </message>
    <message>
        <source>Data Bus Width</source>
        <translation>데이터 버스 폭</translation>
    </message>
    <message>
        <source>Current Usage</source>
        <translation>현재 사용량</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>버스 주소</translation>
    </message>
    <message>
        <source>5 V Provided</source>
        <translation>5 V 제공</translation>
    </message>
    <message>
        <source>3.3 V Provided</source>
        <translation>3.3 V 제공</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>PME Signal</source>
        <translation>PME 신호</translation>
    </message>
    <message>
        <source>Hot Plug</source>
        <translation>핫 플러그</translation>
    </message>
    <message>
        <source>SMBus Signal</source>
        <translation>SMBus 신호</translation>
    </message>
    <message>
        <source>Bifurcation</source>
        <translation>분기</translation>
    </message>
    <message>
        <source>On-board Devices</source>
        <translation>온보드 장치</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>장치 %1</translation>
    </message>
    <message>
        <source>Type Instance</source>
        <translation>유형 인스턴스</translation>
    </message>
    <message>
        <source>OEM Strings</source>
        <translation>OEM 문자열</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>문자열 %1</translation>
    </message>
    <message>
        <source>Configuration Options</source>
        <translation>구성 옵션</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>옵션 %1</translation>
    </message>
    <message>
        <source>Memory Arrays</source>
        <translation>메모리 배열</translation>
    </message>
    <message>
        <source>Array %1</source>
        <translation>배열 %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>용도</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>오류 정정</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>최대 용량</translation>
    </message>
    <message>
        <source>Number of Devices</source>
        <translation>장치 수</translation>
    </message>
    <message>
        <source>Memory Devices</source>
        <translation>메모리 장치</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>뱅크</translation>
    </message>
    <message>
        <source>Type Detail</source>
        <translation>유형 세부 정보</translation>
    </message>
    <message>
        <source>Form Factor</source>
        <translation>폼 팩터</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>기술</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Configured Speed</source>
        <translation>구성된 속도</translation>
    </message>
    <message>
        <source>Total Width</source>
        <translation>전체 폭</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1비트</translation>
    </message>
    <message>
        <source>Data Width</source>
        <translation>데이터 폭</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>랭크</translation>
    </message>
    <message>
        <source>Minimum Voltage</source>
        <translation>최소 전압</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Maximum Voltage</source>
        <translation>최대 전압</translation>
    </message>
    <message>
        <source>Configured Voltage</source>
        <translation>구성된 전압</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Non-volatile Size</source>
        <translation>비휘발성 크기</translation>
    </message>
    <message>
        <source>Volatile Size</source>
        <translation>휘발성 크기</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>캐시 크기</translation>
    </message>
    <message>
        <source>Logical Size</source>
        <translation>논리 크기</translation>
    </message>
    <message>
        <source>Memory Errors</source>
        <translation>메모리 오류</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>레코드 %1</translation>
    </message>
    <message>
        <source>Granularity</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Vendor Syndrome</source>
        <translation>공급업체 신드롬</translation>
    </message>
    <message>
        <source>Memory Array Address</source>
        <translation>메모리 배열 주소</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>장치 주소</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>Memory Array Addresses</source>
        <translation>메모리 배열 주소 목록</translation>
    </message>
    <message>
        <source>Range %1</source>
        <translation>범위 %1</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>배열</translation>
    </message>
    <message>
        <source>Partition Width</source>
        <translation>파티션 폭</translation>
    </message>
    <message>
        <source>Memory Device Addresses</source>
        <translation>메모리 장치 주소 목록</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Partition Row Position</source>
        <translation>파티션 내 행 위치</translation>
    </message>
    <message>
        <source>Interleave Position</source>
        <translation>인터리브 위치</translation>
    </message>
    <message>
        <source>Interleaved Data Depth</source>
        <translation>인터리브 데이터 깊이</translation>
    </message>
    <message>
        <source>Voltage Probes</source>
        <translation>전압 프로브</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>프로브 %1</translation>
    </message>
    <message>
        <source>Cooling Devices</source>
        <translation>냉각 장치</translation>
    </message>
    <message>
        <source>Cooling Unit Group</source>
        <translation>냉각 장치 그룹</translation>
    </message>
    <message>
        <source>Nominal Speed</source>
        <translation>정격 속도</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Temperature Probes</source>
        <translation>온도 프로브</translation>
    </message>
    <message>
        <source>Current Probes</source>
        <translation>전류 프로브</translation>
    </message>
    <message>
        <source>System Boot</source>
        <translation>시스템 부팅</translation>
    </message>
    <message>
        <source>Boot Status</source>
        <translation>부팅 상태</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>항목 %1</translation>
    </message>
    <message>
        <source>String</source>
        <translation>문자열</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Referenced Handle</source>
        <translation>참조 핸들</translation>
    </message>
    <message>
        <source>Referenced Offset</source>
        <translation>참조 오프셋</translation>
    </message>
    <message>
        <source>TPM Device</source>
        <translation>TPM 장치</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>공급업체 ID</translation>
    </message>
    <message>
        <source>TPM Version</source>
        <translation>TPM 버전</translation>
    </message>
    <message>
        <source>Configurable by Firmware</source>
        <translation>펌웨어로 구성 가능</translation>
    </message>
    <message>
        <source>Configurable by Software</source>
        <translation>소프트웨어로 구성 가능</translation>
    </message>
    <message>
        <source>Configurable by OEM</source>
        <translation>OEM이 구성 가능</translation>
    </message>
    <message>
        <source>Processor Additional Information</source>
        <translation>프로세서 추가 정보</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>프로세서</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>아키텍처</translation>
    </message>
    <message>
        <source>Firmware Inventory</source>
        <translation>펌웨어 목록</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>펌웨어 %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Version Format</source>
        <translation>버전 형식</translation>
    </message>
    <message>
        <source>Lowest Supported Version</source>
        <translation>지원되는 최저 버전</translation>
    </message>
    <message>
        <source>ID Format</source>
        <translation>ID 형식</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>Updatable</source>
        <translation>업데이트 가능</translation>
    </message>
    <message>
        <source>Write-protected</source>
        <translation>쓰기 금지</translation>
    </message>
    <message>
        <source>Associated Components</source>
        <translation>관련 구성 요소</translation>
    </message>
    <message>
        <source>Component %1</source>
        <translation>구성 요소 %1</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>DMI Properties</source>
        <translation>DMI 속성</translation>
    </message>
    <message>
        <source>SMBIOS Version</source>
        <translation>SMBIOS 버전</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>구조체</translation>
    </message>
    <message>
        <source>Structures Size</source>
        <translation>구조체 크기</translation>
    </message>
</context>
<context>
    <name>SysInfoWidgetServices</name>
    <message>
        <source>Continue Pending</source>
        <translation>계속 대기 중</translation>
    </message>
    <message>
        <source>Pause Pending</source>
        <translation>일시 중지 대기 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Start Pending</source>
        <translation>시작 대기 중</translation>
    </message>
    <message>
        <source>Stop Pending</source>
        <translation>중지 대기 중</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Demand Start</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Boot Start</source>
        <translation>부팅 시</translation>
    </message>
    <message>
        <source>System Start</source>
        <translation>시스템 시작 시</translation>
    </message>
</context>
<context>
    <name>base::GuiApplication</name>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
</context>
<context>
    <name>common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>버전: %1 (%2)</translation>
    </message>
    <message>
        <source>Copyright (C) The Telvo developers</source>
        <translation>Copyright (C) Telvo 개발자</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Service Information</source>
        <translation>서비스 정보</translation>
    </message>
    <message>
        <source>Donate!</source>
        <translation>후원하기!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3.</source>
        <translation>이 프로그램은 자유 소프트웨어입니다. 자유 소프트웨어 재단이 발표한 GNU 일반 공중 사용 허가서 버전 3의 조건에 따라 재배포하거나 수정할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can also get a translation of GNU GPL license here:</source>
        <translation>GNU GPL 라이선스의 번역본은 여기에서 볼 수 있습니다:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>홈페이지:</translation>
    </message>
    <message>
        <source>Source code:</source>
        <translation>소스 코드:</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>개발자</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>번역자</translation>
    </message>
    <message>
        <source>Third-party components</source>
        <translation>타사 구성 요소</translation>
    </message>
    <message>
        <source>Graphics and images</source>
        <translation>그래픽 및 이미지</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>응용 프로그램</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>경로: %1</translation>
    </message>
    <message>
        <source>Logging directory: %1</source>
        <translation>로그 폴더: %1</translation>
    </message>
    <message>
        <source>Logging file: %1</source>
        <translation>로그 파일: %1</translation>
    </message>
    <message>
        <source>Build Information</source>
        <translation>빌드 정보</translation>
    </message>
    <message>
        <source>Git branch: %1</source>
        <translation>Git 브랜치: %1</translation>
    </message>
    <message>
        <source>Git commit: %1</source>
        <translation>Git 커밋: %1</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>컴파일</translation>
    </message>
    <message>
        <source>Compilation date: %1</source>
        <translation>컴파일 날짜: %1</translation>
    </message>
    <message>
        <source>Compilation time: %1</source>
        <translation>컴파일 시간: %1</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>버전 정보</translation>
    </message>
    <message>
        <source>The Telvo developers</source>
        <translation>Telvo 개발자</translation>
    </message>
    <message>
        <source>The Telvo translators</source>
        <translation>Telvo 번역자</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>언어: %1</translation>
    </message>
    <message>
        <source>The product&apos;s logo by the Telvo developers</source>
        <translation>제품 로고: Telvo 개발자</translation>
    </message>
    <message>
        <source>The other icons from the desktop&apos;s icon theme</source>
        <translation>기타 아이콘: 데스크톱 아이콘 테마</translation>
    </message>
</context>
<context>
    <name>common::ChatIncomingMessage</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>common::ChatOutgoingMessage</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>common::ChatWidget</name>
    <message>
        <source>Save chat...</source>
        <translation>채팅 저장...</translation>
    </message>
    <message>
        <source>Clear chat</source>
        <translation>채팅 지우기</translation>
    </message>
    <message>
        <source>Telvo Chat</source>
        <translation>Telvo 채팅</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>메시지 보내기</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>User %1 has joined the chat (%2)</source>
        <translation>사용자 %1님이 채팅에 참여했습니다(%2)</translation>
    </message>
    <message>
        <source>User %1 has left the chat (%2)</source>
        <translation>사용자 %1님이 채팅에서 나갔습니다(%2)</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1님이 입력하는 중...</translation>
    </message>
    <message>
        <source>User %1 is not logged in (%2)</source>
        <translation>사용자 %1님이 로그인하지 않았습니다(%2)</translation>
    </message>
    <message>
        <source>User %1 is logged in (%2)</source>
        <translation>사용자 %1님이 로그인했습니다(%2)</translation>
    </message>
    <message>
        <source>There are no connected users (%1)</source>
        <translation>연결된 사용자가 없습니다(%1)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>쓰기용으로 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write file.</source>
        <translation>파일에 쓸 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The message is too long. The maximum message length is %n characters.</source>
        <translation>
            <numerusform>메시지가 너무 깁니다. 최대 길이는 %n자입니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>common::SysInfoView</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>저장 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>인쇄 (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Refresh (F5)</source>
        <translation>새로 고침 (F5)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML 파일</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML 파일 (*.html)</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>파일을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>운영 체제</translation>
    </message>
    <message>
        <source>DMI</source>
        <translation>DMI</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>프로세서</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>S.M.A.R.T.</source>
        <translation>S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Video Adapters</source>
        <translation>비디오 어댑터</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>모니터</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Power Options</source>
        <translation>전원 옵션</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>응용 프로그램</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>드라이버</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>프로세스</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>Network Adapters</source>
        <translation>네트워크 어댑터</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Network Shares</source>
        <translation>네트워크 공유</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>열린 파일</translation>
    </message>
    <message>
        <source>Environment Variables</source>
        <translation>환경 변수</translation>
    </message>
    <message>
        <source>Event Logs</source>
        <translation>이벤트 로그</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>사용자 그룹</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidget</name>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetApplications</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>게시자</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Google에서 검색</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetConnections</name>
    <message>
        <source>Process Name</source>
        <translation>프로세스 이름</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <source>Local Address</source>
        <translation>로컬 주소</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>로컬 포트</translation>
    </message>
    <message>
        <source>Remote Address</source>
        <translation>원격 주소</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>원격 포트</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetCpu</name>
    <message>
        <source>Processor Properties</source>
        <translation>프로세서 속성</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>캐시</translation>
    </message>
    <message>
        <source>Instruction Set</source>
        <translation>명령어 세트</translation>
    </message>
    <message>
        <source>Security Features</source>
        <translation>보안 기능</translation>
    </message>
    <message>
        <source>Power Management Features</source>
        <translation>전원 관리 기능</translation>
    </message>
    <message>
        <source>Virtualization Features</source>
        <translation>가상화 기능</translation>
    </message>
    <message>
        <source>Other Features</source>
        <translation>기타 기능</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>패키지</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>물리 코어</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>논리 코어</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>L%1 Data Cache</source>
        <translation>L%1 데이터 캐시</translation>
    </message>
    <message>
        <source>L%1 Instruction Cache</source>
        <translation>L%1 명령어 캐시</translation>
    </message>
    <message>
        <source>L%1 Cache</source>
        <translation>L%1 캐시</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Associativity</source>
        <translation>연관성</translation>
    </message>
    <message>
        <source>Fully associative</source>
        <translation>완전 연관</translation>
    </message>
    <message>
        <source>%1-way</source>
        <translation>%1웨이</translation>
    </message>
    <message>
        <source>Line Size</source>
        <translation>라인 크기</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>세트</translation>
    </message>
    <message>
        <source>Shared By</source>
        <translation>공유 대상</translation>
    </message>
    <message>
        <source>%1 threads</source>
        <translation>스레드 %1개</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDevices</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Driver Vendor</source>
        <translation>드라이버 공급업체</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>장치 ID</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
    <message>
        <source>Search in Google</source>
        <translation>Google에서 검색</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrivers</name>
    <message>
        <source>Display Name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>시작 유형</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>실행 파일</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetDrives</name>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>펌웨어 리비전</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>버스 유형</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>미디어 유형</translation>
    </message>
    <message>
        <source>Solid State</source>
        <translation>SSD</translation>
    </message>
    <message>
        <source>Rotating</source>
        <translation>회전식</translation>
    </message>
    <message>
        <source>Rotation Rate</source>
        <translation>회전 속도</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Cache Size</source>
        <translation>캐시 크기</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>분리 가능</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEnvVars</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetEventLogs</name>
    <message>
        <source>Application</source>
        <translation>응용 프로그램</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>First</source>
        <translation>처음</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>마지막</translation>
    </message>
    <message>
        <source>Events type</source>
        <translation>이벤트 유형</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>수준</translation>
    </message>
    <message>
        <source>Event ID</source>
        <translation>이벤트 ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Audit Success</source>
        <translation>감사 성공</translation>
    </message>
    <message>
        <source>Audit Failure</source>
        <translation>감사 실패</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLicenses</name>
    <message>
        <source>Owner</source>
        <translation>소유자</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>조직</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>제품 키</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>제품 ID</translation>
    </message>
    <message>
        <source>License Version</source>
        <translation>라이선스 버전</translation>
    </message>
    <message>
        <source>License Type</source>
        <translation>라이선스 유형</translation>
    </message>
    <message>
        <source>Unknown Field</source>
        <translation>알 수 없는 필드</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUserGroups</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetLocalUsers</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>전체 이름</translation>
    </message>
    <message>
        <source>Home Directory</source>
        <translation>홈 디렉터리</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Password Expired</source>
        <translation>암호 만료됨</translation>
    </message>
    <message>
        <source>Don&apos;t Expire Password</source>
        <translation>암호 사용 기간 제한 없음</translation>
    </message>
    <message>
        <source>Last Logon</source>
        <translation>마지막 로그온</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetMonitors</name>
    <message>
        <source>Analog</source>
        <translation>아날로그</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>디지털</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Monitor Name</source>
        <translation>모니터 이름</translation>
    </message>
    <message>
        <source>Manufacturer Name</source>
        <translation>제조업체 이름</translation>
    </message>
    <message>
        <source>Monitor ID</source>
        <translation>모니터 ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>EDID Version</source>
        <translation>EDID 버전</translation>
    </message>
    <message>
        <source>Date Of Manufacture</source>
        <translation>제조 날짜</translation>
    </message>
    <message>
        <source>Week %1 / %2</source>
        <translation>%2년 %1주</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>%1x%2 cm</source>
        <translation>%1 × %2 cm</translation>
    </message>
    <message>
        <source>Diagonal Size</source>
        <translation>대각선 크기</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>분해능</translation>
    </message>
    <message>
        <source>Horizontal Frequency</source>
        <translation>수평 주파수</translation>
    </message>
    <message>
        <source>%1 - %2 kHz</source>
        <translation>%1 – %2 kHz</translation>
    </message>
    <message>
        <source>Vertical Frequency</source>
        <translation>수직 주파수</translation>
    </message>
    <message>
        <source>%1 - %2 Hz</source>
        <translation>%1 – %2 Hz</translation>
    </message>
    <message>
        <source>Pixel Clock</source>
        <translation>픽셀 클럭</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Maximum Pixel Clock</source>
        <translation>최대 픽셀 클럭</translation>
    </message>
    <message>
        <source>Input Signal Type</source>
        <translation>입력 신호 유형</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Supported Features</source>
        <translation>지원되는 기능</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Supported Video Modes</source>
        <translation>지원되는 비디오 모드</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetAdapters</name>
    <message>
        <source>Adapter Name</source>
        <translation>어댑터 이름</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>인터페이스 유형</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>연결 속도</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>DHCP Enabled</source>
        <translation>DHCP 사용</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>DHCP 서버</translation>
    </message>
    <message>
        <source>DHCP Server #%1</source>
        <translation>DHCP 서버 #%1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Address #%1</source>
        <translation>주소 #%1</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Gateway #%1</source>
        <translation>게이트웨이 #%1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetNetShares</name>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>로컬 경로</translation>
    </message>
    <message>
        <source>Current Uses</source>
        <translation>현재 사용 수</translation>
    </message>
    <message>
        <source>Maximum Uses</source>
        <translation>최대 사용 수</translation>
    </message>
    <message>
        <source>Not limited</source>
        <translation>제한 없음</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetOpenFiles</name>
    <message>
        <source>File Path</source>
        <translation>파일 경로</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Lock Count</source>
        <translation>잠금 수</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPowerOptions</name>
    <message>
        <source>DC Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>AC Line</source>
        <translation>AC 전원</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>위험</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>배터리 없음</translation>
    </message>
    <message>
        <source>Power Source</source>
        <translation>전원</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>배터리 상태</translation>
    </message>
    <message>
        <source>Battery Life Percent</source>
        <translation>배터리 잔량(%)</translation>
    </message>
    <message>
        <source>Full Battery Life Time</source>
        <translation>완전 충전 시 사용 시간</translation>
    </message>
    <message>
        <source>Remaining Battery Life Time</source>
        <translation>남은 배터리 사용 시간</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>제조업체</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>제조 날짜</translation>
    </message>
    <message>
        <source>Unique Id</source>
        <translation>고유 ID</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>설계 용량</translation>
    </message>
    <message>
        <source>%1 mWh</source>
        <translation>%1 mWh</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Full Charged Capacity</source>
        <translation>완전 충전 용량</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>마모</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>현재 용량</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>전압</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>방전 중</translation>
    </message>
    <message>
        <source>Power OnLine</source>
        <translation>전원 연결됨</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Battery #%1</source>
        <translation>배터리 #%1</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetPrinters</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>드라이버</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>공유 이름</translation>
    </message>
    <message>
        <source>Jobs Count</source>
        <translation>작업 수</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetProcesses</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>세션 ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Unknown Process</source>
        <translation>알 수 없는 프로세스</translation>
    </message>
    <message>
        <source>System Idle Process</source>
        <translation>시스템 유휴 프로세스</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetRoutes</name>
    <message>
        <source>Destination</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>마스크</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>메트릭</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetServices</name>
    <message>
        <source>Display Name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Startup Type</source>
        <translation>시작 유형</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Executable File</source>
        <translation>실행 파일</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSmart</name>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개 변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>특성</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>최저값</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>원시 값</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Health Data</source>
        <translation>상태 데이터</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>OK. Always passed</source>
        <translation>정상. 항상 통과</translation>
    </message>
    <message>
        <source>OK. Value is normal</source>
        <translation>정상. 값이 정상임</translation>
    </message>
    <message>
        <source>Warning. Value is pre-failure</source>
        <translation>경고. 값이 고장 전 단계임</translation>
    </message>
    <message>
        <source>Warning. Value is not normal</source>
        <translation>경고. 값이 비정상임</translation>
    </message>
    <message>
        <source>Spare capacity is below the threshold</source>
        <translation>예비 용량이 임계값 미만입니다</translation>
    </message>
    <message>
        <source>Temperature is outside of the operating range</source>
        <translation>온도가 작동 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>Reliability is degraded</source>
        <translation>신뢰성이 저하되었습니다</translation>
    </message>
    <message>
        <source>Media is in read-only mode</source>
        <translation>미디어가 읽기 전용 모드입니다</translation>
    </message>
    <message>
        <source>Volatile memory backup device failed</source>
        <translation>휘발성 메모리 백업 장치에 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Persistent memory region is unreliable</source>
        <translation>영구 메모리 영역을 신뢰할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Critical Warning</source>
        <translation>심각한 경고</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>온도 센서 %1</translation>
    </message>
    <message>
        <source>Available Spare</source>
        <translation>사용 가능한 예비 공간</translation>
    </message>
    <message>
        <source>Available Spare Threshold</source>
        <translation>사용 가능한 예비 공간 임계값</translation>
    </message>
    <message>
        <source>Percentage Used</source>
        <translation>사용 비율</translation>
    </message>
    <message>
        <source>Data Read</source>
        <translation>읽은 데이터</translation>
    </message>
    <message>
        <source>Data Written</source>
        <translation>쓴 데이터</translation>
    </message>
    <message>
        <source>Host Read Commands</source>
        <translation>호스트 읽기 명령</translation>
    </message>
    <message>
        <source>Host Write Commands</source>
        <translation>호스트 쓰기 명령</translation>
    </message>
    <message>
        <source>Controller Busy Time</source>
        <translation>컨트롤러 사용 시간</translation>
    </message>
    <message>
        <source>Power Cycles</source>
        <translation>전원 주기</translation>
    </message>
    <message>
        <source>Power-On Time</source>
        <translation>전원 켜진 시간</translation>
    </message>
    <message>
        <source>Unsafe Shutdowns</source>
        <translation>안전하지 않은 종료</translation>
    </message>
    <message>
        <source>Media Errors</source>
        <translation>미디어 오류</translation>
    </message>
    <message>
        <source>Error Log Entries</source>
        <translation>오류 로그 항목</translation>
    </message>
    <message>
        <source>Warning Temperature Time</source>
        <translation>경고 온도 시간</translation>
    </message>
    <message>
        <source>Critical Temperature Time</source>
        <translation>위험 온도 시간</translation>
    </message>
    <message>
        <source>Unknown Attribute</source>
        <translation>알 수 없는 특성</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetSummary</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>도메인</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>작업 그룹</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>작동 시간</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Host Version</source>
        <translation>호스트 버전</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>클라이언트 버전</translation>
    </message>
    <message>
        <source>Router Version</source>
        <translation>라우터 버전</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Telvo Information</source>
        <translation>Telvo 정보</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>아키텍처</translation>
    </message>
    <message>
        <source>License Key</source>
        <translation>라이선스 키</translation>
    </message>
    <message>
        <source>Install Date</source>
        <translation>설치 날짜</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>운영 체제</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>제조업체</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Motherboard</source>
        <translation>메인보드</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>제조업체</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>패키지</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>코어</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>스레드</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>프로세서</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>%1 MT/s</source>
        <translation>%1 MT/s</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1(사용 가능 %2)</translation>
    </message>
    <message>
        <source>Logical Drives</source>
        <translation>논리 드라이브</translation>
    </message>
</context>
<context>
    <name>common::SysInfoWidgetVideoAdapters</name>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Adapter String</source>
        <translation>어댑터 문자열</translation>
    </message>
    <message>
        <source>BIOS String</source>
        <translation>BIOS 문자열</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>칩 유형</translation>
    </message>
    <message>
        <source>DAC Type</source>
        <translation>DAC 유형</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Bus %1, device %2, function %3</source>
        <translation>버스 %1, 장치 %2, 기능 %3</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>메모리 크기</translation>
    </message>
    <message>
        <source>Memory Used</source>
        <translation>사용 중인 메모리</translation>
    </message>
    <message>
        <source>Shared Memory Size</source>
        <translation>공유 메모리 크기</translation>
    </message>
    <message>
        <source>Shared Memory Used</source>
        <translation>사용 중인 공유 메모리</translation>
    </message>
    <message>
        <source>Memory Frequency</source>
        <translation>메모리 주파수</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Driver Date</source>
        <translation>드라이버 날짜</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>드라이버 버전</translation>
    </message>
    <message>
        <source>Driver Provider</source>
        <translation>드라이버 공급자</translation>
    </message>
    <message>
        <source>Driver Model</source>
        <translation>드라이버 모델</translation>
    </message>
    <message>
        <source>WDDM %1.%2</source>
        <translation>WDDM %1.%2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Maximum Temperature</source>
        <translation>최고 온도</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>팬 속도</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>최대 팬 속도</translation>
    </message>
    <message>
        <source>Power Usage</source>
        <translation>소비 전력</translation>
    </message>
</context>
<context>
    <name>common::UpdateDialog</name>
    <message>
        <source>Receiving information...</source>
        <translation>정보를 받는 중...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>Available version:</source>
        <translation>사용 가능한 버전:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Update description:</source>
        <translation>업데이트 설명:</translation>
    </message>
    <message>
        <source>Downloading update in progress...</source>
        <translation>업데이트를 다운로드하는 중...</translation>
    </message>
    <message>
        <source>Update now!</source>
        <translation>지금 업데이트!</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>사용 가능한 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Error retrieving update information.</source>
        <translation>업데이트 정보를 가져오는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Install the update yourself: %1</source>
        <translation>업데이트를 직접 설치하십시오: %1</translation>
    </message>
    <message>
        <source>An update will be downloaded. After the download is complete, the application will automatically close.</source>
        <translation>업데이트를 다운로드합니다. 다운로드가 끝나면 응용 프로그램이 자동으로 닫힙니다.</translation>
    </message>
    <message>
        <source>All connected sessions will be terminated. You cannot establish a connection until the update is complete.</source>
        <translation>연결된 모든 세션이 종료됩니다. 업데이트가 끝날 때까지 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>저장하지 않은 모든 데이터가 손실됩니다.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>An error occurred while downloading the update: %1</source>
        <translation>업데이트를 다운로드하는 중 오류가 발생했습니다: %1</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>다운로드한 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>An error occurred while installing the update.</source>
        <translation>업데이트를 설치하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>업데이트 다운로드</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Installing the update. Please wait.</source>
        <translation>업데이트를 설치하는 중입니다. 잠시 기다리십시오.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>업데이트 확인에 실패했습니다</translation>
    </message>
    <message>
        <source>No public key to verify updates with is configured: specify the update server&apos;s public key in the settings.</source>
        <translation>업데이트를 검증할 공개 키가 설정되지 않았습니다. 설정에서 업데이트 서버의 공개 키를 지정하세요.</translation>
    </message>
</context>
<context>
    <name>host::ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>이전 암호:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>새 암호:</translation>
    </message>
    <message>
        <source>New password (repeat):</source>
        <translation>새 암호(확인):</translation>
    </message>
    <message>
        <source>You must enter your old password.</source>
        <translation>이전 암호를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>You entered an incorrect old password.</source>
        <translation>입력한 이전 암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>New password cannot be empty.</source>
        <translation>새 암호는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>암호는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>The passwords entered do not match.</source>
        <translation>입력한 암호가 일치하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>host::CheckPasswordDialog</name>
    <message>
        <source>Password Protection</source>
        <translation>암호 보호</translation>
    </message>
    <message>
        <source>The configuration is password protected. Enter the password to view and change the configuration.</source>
        <translation>구성이 암호로 보호되어 있습니다. 구성을 보고 변경하려면 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>You entered an incorrect password.</source>
        <translation>입력한 암호가 올바르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>host::ConfigDialog</name>
    <message>
        <source>Custom (%1)</source>
        <translation>사용자 지정(%1)</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>하루에 한 번</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>일주일에 한 번</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>한 달에 한 번</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>안정</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>베타</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>알파</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>On reboot</source>
        <translation>재부팅 시</translation>
    </message>
    <message>
        <source>Every 5 minutes</source>
        <translation>5분마다</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>30분마다</translation>
    </message>
    <message>
        <source>Every 1 hour</source>
        <translation>1시간마다</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>6시간마다</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>12시간마다</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>문자 및 숫자</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>문자</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>숫자</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15초</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45초</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60초</translation>
    </message>
    <message>
        <source>Accept connection</source>
        <translation>연결 수락</translation>
    </message>
    <message>
        <source>Reject connection</source>
        <translation>연결 거부</translation>
    </message>
    <message numerus="yes">
        <source>every %n days</source>
        <translation>
            <numerusform>%n일마다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ms</source>
        <translation>
            <numerusform>%n밀리초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>The configuration can not be written. Make sure that you have sufficient rights to write.</source>
        <translation>구성을 쓸 수 없습니다. 쓰기 권한이 충분한지 확인하십시오.</translation>
    </message>
    <message>
        <source>An invalid update server address was entered.</source>
        <translation>입력한 업데이트 서버 주소가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Enter the update server address.</source>
        <translation>업데이트 서버 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>An invalid public key was entered.</source>
        <translation>입력한 공개 키가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Incorrect router address entered.</source>
        <translation>입력한 라우터 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Incorrect router public key entered.</source>
        <translation>입력한 라우터 공개 키가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The settings could not be written to the secure database.</source>
        <translation>설정을 보안 데이터베이스에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete user &quot;%1&quot;?</source>
        <translation>사용자 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The user could not be deleted.</source>
        <translation>사용자를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>An error occurred while processing the password.</source>
        <translation>암호를 처리하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>설정 저장소를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>JSON-files (*.json)</source>
        <translation>JSON 파일 (*.json)</translation>
    </message>
    <message>
        <source>Export (the file holds the host&apos;s secrets)</source>
        <translation>내보내기(파일에 호스트의 비밀 정보가 들어 있음)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>라우터</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>공통</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>수신 포트:</translation>
    </message>
    <message>
        <source>Preferred video capturer:</source>
        <translation>기본 화면 캡처 방식:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Automatic checking and installation of updates</source>
        <translation>업데이트 자동 확인 및 설치</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>업데이트 확인:</translation>
    </message>
    <message>
        <source>Update channel:</source>
        <translation>업데이트 채널:</translation>
    </message>
    <message>
        <source>Update server:</source>
        <translation>업데이트 서버:</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>공개 키:</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. If the public key is not specified, the built-in one is used.</source>
        <translation>업데이트 서버를 지정하지 않으면 기본 서버가 사용됩니다. 공개 키를 지정하지 않으면 기본 제공 키가 사용됩니다.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Password Protection of Settings</source>
        <translation>설정의 암호 보호</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>일회용 암호</translation>
    </message>
    <message>
        <source>Enable one-time password</source>
        <translation>일회용 암호 사용</translation>
    </message>
    <message>
        <source>Change password:</source>
        <translation>암호 변경 주기:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>문자:</translation>
    </message>
    <message>
        <source>Characters count:</source>
        <translation>문자 수:</translation>
    </message>
    <message>
        <source>Connection Confirmation</source>
        <translation>연결 확인</translation>
    </message>
    <message>
        <source>Require confirmation when connected to a computer</source>
        <translation>컴퓨터에 연결할 때 확인 요청</translation>
    </message>
    <message>
        <source>Automatic confirmation of connection via:</source>
        <translation>다음 시간 후 연결 자동 확인:</translation>
    </message>
    <message>
        <source>If there is no active user:</source>
        <translation>활성 사용자가 없는 경우:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Disable Telvo shutdown</source>
        <translation>Telvo 종료 금지</translation>
    </message>
    <message>
        <source>Enable the use of a router</source>
        <translation>라우터 사용</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>Public Key:</source>
        <translation>공개 키:</translation>
    </message>
    <message>
        <source>Add new user</source>
        <translation>새 사용자 추가</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>사용자 편집</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>사용자 삭제</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>If the update server is not specified, the default one is used. This build has no built-in public key: updates are only offered when a public key is specified.</source>
        <translation>업데이트 서버를 지정하지 않으면 기본 서버가 사용됩니다. 이 빌드에는 기본 제공 공개 키가 없으므로 공개 키를 지정한 경우에만 업데이트가 제공됩니다.</translation>
    </message>
    <message>
        <source>A router is required to connect to a computer if there is no direct connection (bypass NAT). Telvo does not provide a public router, but you can install your own. You can download the router from the &lt;a href=&quot;%1&quot;&gt;official website&lt;/a&gt;.</source>
        <translation>직접 연결할 수 없는 컴퓨터(NAT 우회)에 연결하려면 라우터가 필요합니다. Telvo는 공용 라우터를 제공하지 않지만 직접 설치할 수 있습니다. 라우터는 &lt;a href=&quot;%1&quot;&gt;공식 웹사이트&lt;/a&gt;에서 다운로드할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>host::ConnectConfirmDialog</name>
    <message>
        <source>Confirmation of connection</source>
        <translation>연결 확인</translation>
    </message>
    <message>
        <source>User %1 (%2) is trying to connect to your computer with %3 session type.</source>
        <translation>사용자 %1(%2)이(가) %3 세션 유형으로 컴퓨터에 연결하려고 합니다.</translation>
    </message>
    <message>
        <source>Allow the connection?</source>
        <translation>연결을 허용하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically accepted after %n seconds.</source>
        <translation>
            <numerusform>%n초 후 연결이 자동으로 수락됩니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The connection will be automatically rejected after %n seconds.</source>
        <translation>
            <numerusform>%n초 후 연결이 자동으로 거부됩니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>host::HostWindow</name>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Screen recording has started.</source>
        <translation>화면 녹화가 시작되었습니다.</translation>
    </message>
    <message>
        <source>Screen recording stopped.</source>
        <translation>화면 녹화가 중지되었습니다.</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
    <message>
        <source>If you exit from Telvo, it will not be possible to connect to this computer until you turn on the computer or Telvo again manually. Do you really want to exit the application?</source>
        <translation>Telvo를 종료하면 컴퓨터를 다시 켜거나 Telvo를 수동으로 다시 시작할 때까지 이 컴퓨터에 연결할 수 없습니다. 응용 프로그램을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>IP addresses:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>설정 저장소를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Not connected to service</source>
        <translation>서비스에 연결되지 않음</translation>
    </message>
    <message>
        <source>Router is disabled</source>
        <translation>라우터 사용 안 함</translation>
    </message>
    <message>
        <source>Connecting to router...</source>
        <translation>라우터에 연결하는 중...</translation>
    </message>
    <message>
        <source>Connected to router</source>
        <translation>라우터에 연결됨</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>연결 오류</translation>
    </message>
    <message>
        <source>Show chat</source>
        <translation>채팅 표시</translation>
    </message>
    <message>
        <source>Security Log...</source>
        <translation>보안 로그...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>데스크톱</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>시스템 정보</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Online Help...</source>
        <translation>온라인 도움말...</translation>
    </message>
    <message>
        <source>About System</source>
        <translation>시스템에 관하여</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Your ID</source>
        <translation>내 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>액세스</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but the program that asks for them (pkexec) could not be started. Install pkexec and try again.</source>
        <translation>이 창에는 관리자 권한이 필요하지만 권한을 요청하는 프로그램(pkexec)을 시작할 수 없습니다. pkexec를 설치한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The window with administrator rights ended unexpectedly. Try again; if it keeps happening, the log files tell more.</source>
        <translation>관리자 권한 창이 예기치 않게 종료되었습니다. 다시 시도하십시오. 계속 발생하면 로그 파일에서 자세한 내용을 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>The window needs administrator rights, but they could not be obtained: no authentication agent of the desktop answered, or your account may not act as an administrator.</source>
        <translation>이 창에는 관리자 권한이 필요하지만 권한을 얻을 수 없습니다. 데스크톱의 인증 에이전트가 응답하지 않았거나 계정에 관리자로 작업할 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>host::NotifierWindow</name>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>Unlock mouse</source>
        <translation>마우스 잠금 해제</translation>
    </message>
    <message>
        <source>Lock mouse</source>
        <translation>마우스 잠금</translation>
    </message>
    <message>
        <source>Unlock keyboard</source>
        <translation>키보드 잠금 해제</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>키보드 잠금</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>모두 연결 끊기</translation>
    </message>
    <message>
        <source>Telvo Host</source>
        <translation>Telvo Host</translation>
    </message>
</context>
<context>
    <name>host::Packaging</name>
    <message>
        <source>Change the settings of Telvo Host</source>
        <translation>Telvo Host 설정 변경</translation>
    </message>
    <message>
        <source>Authentication is required to change the settings of Telvo Host</source>
        <translation>Telvo Host 설정을 변경하려면 인증이 필요합니다</translation>
    </message>
    <message>
        <source>View the security log of Telvo Host</source>
        <translation>Telvo Host 보안 로그 보기</translation>
    </message>
    <message>
        <source>Authentication is required to view the security log of Telvo Host</source>
        <translation>Telvo Host 보안 로그를 보려면 인증이 필요합니다</translation>
    </message>
    <message>
        <source>View the system information of this computer</source>
        <translation>이 컴퓨터의 시스템 정보 보기</translation>
    </message>
    <message>
        <source>Authentication is required to view the system information of this computer</source>
        <translation>이 컴퓨터의 시스템 정보를 보려면 인증이 필요합니다</translation>
    </message>
    <message>
        <source>Install an update of Telvo Host</source>
        <translation>Telvo Host 업데이트 설치</translation>
    </message>
    <message>
        <source>Authentication is required to install an update of Telvo Host</source>
        <translation>Telvo Host 업데이트를 설치하려면 인증이 필요합니다</translation>
    </message>
    <message>
        <source>Shows the host&apos;s identifier and password and asks before consoles connect</source>
        <translation>호스트의 ID와 암호를 표시하고 콘솔이 연결되기 전에 확인합니다</translation>
    </message>
</context>
<context>
    <name>host::SecurityLogDialog</name>
    <message>
        <source>Security Log</source>
        <translation>보안 로그</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>파일:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>이벤트:</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Disconnection</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>host::SystemInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>시스템 정보</translation>
    </message>
</context>
<context>
    <name>host::UserDialog</name>
    <message>
        <source>User Properties</source>
        <translation>사용자 속성</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>Password (repeat):</source>
        <translation>암호(확인):</translation>
    </message>
    <message>
        <source>Disable User Account</source>
        <translation>사용자 계정 사용 안 함</translation>
    </message>
    <message>
        <source>Allowed Session Types:</source>
        <translation>허용되는 세션 유형:</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Double-click to change</source>
        <translation>두 번 클릭하여 변경</translation>
    </message>
    <message>
        <source>The user name can not be empty and can contain only alphabet characters, numbers and _, -, ., @ characters. It can not consist of digits only.</source>
        <translation>사용자 이름은 비워 둘 수 없으며 문자, 숫자 및 _, -, ., @ 문자만 사용할 수 있습니다. 숫자만으로 구성할 수는 없습니다.</translation>
    </message>
    <message>
        <source>The username you entered already exists.</source>
        <translation>입력한 사용자 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>입력한 암호가 일치하지 않습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The password can not be longer than %n characters.</source>
        <translation>
            <numerusform>암호는 %n자를 넘을 수 없습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The password can not be shorter than %n characters.</source>
        <translation>
            <numerusform>암호는 %n자보다 짧을 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Password you entered does not meet the security requirements!</source>
        <translation>입력한 암호가 보안 요구 사항을 충족하지 않습니다!</translation>
    </message>
    <message numerus="yes">
        <source>The password must contain lowercase and uppercase characters, numbers and should not be shorter than %n characters.</source>
        <translation>
            <numerusform>암호에는 소문자, 대문자, 숫자가 포함되어야 하며 %n자 이상이어야 합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to enter a different password?</source>
        <translation>다른 암호를 입력하시겠습니까?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Unknown internal error when creating or modifying a user.</source>
        <translation>사용자를 만들거나 수정하는 중 알 수 없는 내부 오류가 발생했습니다.</translation>
    </message>
</context>
</TS>
